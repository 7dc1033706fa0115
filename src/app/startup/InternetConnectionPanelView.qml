import QtQuick
import QtQuick.Layouts
import Zinto.App
import Zinto.Ui

InternetConnectionPanel {
    id: root

    anchors.fill: parent

    PopupFrame {
        objectName: "NoConnection"
        visible: !root.isConnectedToInternet
        title: qsTrId("NoConnection/Title")
        emoji: "📡"
        accent: Theme.danger

        BodyText { Layout.fillWidth: true; term: "NoConnection/Text" }
        Spinner { Layout.alignment: Qt.AlignHCenter }
    }
}
