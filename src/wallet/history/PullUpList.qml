import QtQuick
import Zinto.Ui
import Zinto.Wallet

// The rows of a history, its spinner, and what it says when there are none.
List {
    id: root

    required property HistoryList history
    property alias emptyTerm: nothing.term
    readonly property real pullUpDistance: 80

    anchors.fill: parent
    spacing: 14
    flickableDirection: Flickable.VerticalFlick
    onDragEnded: if (verticalOvershoot > pullUpDistance) history.notePulledUp()

    Column {
        parent: root
        anchors.centerIn: parent
        spacing: Theme.gap
        visible: root.count === 0 && !root.history.isLoading

        Emoji { anchors.horizontalCenter: parent.horizontalCenter; text: "🧾"; size: 130 }
        BodyText { id: nothing; width: 760; color: Theme.quiet }
    }
    Spinner { parent: root; anchors.centerIn: parent; visible: root.history.isLoading }
}
