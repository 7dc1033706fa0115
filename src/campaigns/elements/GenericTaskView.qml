import QtQuick
import Zinto.Campaigns

GenericTask {
    id: root
    width: row.width
    height: row.height
    parts: row

    TaskRow { id: row; task: root }
}
