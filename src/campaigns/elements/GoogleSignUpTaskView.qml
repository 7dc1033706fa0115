import QtQuick
import Zinto.Campaigns

GoogleSignUpTask {
    id: root
    width: row.width
    height: row.height
    parts: row

    TaskRow { id: row; task: root; produceTerm: "campaigns/SignIn" }
}
