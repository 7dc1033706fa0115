import QtQuick
import Zinto.Campaigns

FirstGameTask {
    id: root
    width: row.width
    height: row.height
    parts: row

    TaskRow { id: row; task: root; hasViewButton: false; produceTerm: "campaigns/PlayNow"; producesHint: isOpen; claimsHint: true }
}
