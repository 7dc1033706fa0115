import QtQuick
import Zinto.Campaigns

UnlockAllGamesTask {
    id: root
    width: row.width
    height: row.height
    parts: row

    TaskRow { id: row; task: root; produceTerm: "campaigns/PlayNow" }
}
