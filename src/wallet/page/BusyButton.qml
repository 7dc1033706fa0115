import QtQuick
import Zinto.Ui

// A button that shows a spinner in place of its caption while its request is on the way.
SlabButton {
    id: root

    property bool isBusy

    textColor: isBusy ? "transparent" : "white"
    greysOut: !isBusy

    Spinner { anchors.centerIn: parent; width: 84; height: 84; color: "white"; visible: root.isBusy }
}
