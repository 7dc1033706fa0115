import QtQuick
import QtQuick.Layouts
import Zinto.Overlays
import Zinto.Ui

MessagePopup {
    id: root

    readonly property alias frame: frame
    readonly property alias button: button

    anchors.fill: parent
    opening: frame.opening

    PopupCard {
        id: frame

        BodyText { objectName: "Message"; Layout.fillWidth: true; text: root.message; size: 44; lineHeight: 1.08; color: Theme.paper }
        SlabButton { id: button; objectName: "Ok"; Layout.fillWidth: true; Layout.topMargin: 16; term: "Popup/Ok" }
    }
}
