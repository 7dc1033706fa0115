import QtQuick
import Zinto.App
import Zinto.Ui

// For testers, so its texts are the names in the code and are not translated.
DebugPanel {
    id: root

    objectName: "DebugPanel"
    anchors.fill: parent
    z: -1
    closeButton: close
    timeScaleField: timeScale

    component Heading: Label { topPadding: 36; color: Theme.token }

    Backdrop { patterned: false; Blocker {} }
    Label { x: Theme.margin; y: 56; text: "DebugOptions"; size: Theme.titleSize }
    IconButton { id: close; objectName: "Close"; x: root.width - width - Theme.margin; y: Theme.margin; icon: "close"; color: Theme.danger }

    ScrollArea {
        anchors.fill: parent
        anchors.topMargin: Theme.topBarHeight
        contentHeight: column.height + Theme.margin

        Column {
            id: column
            x: Theme.margin
            width: root.width - 2 * x
            spacing: 16

            Repeater {
                model: root.rows

                Column {
                    id: entry
                    required property var row
                    required property int index
                    spacing: 16

                    Heading { visible: text !== ""; text: entry.row.heading }
                    SlabButton { width: column.width; height: Theme.touch; color: Theme.muted; size: 42; text: entry.row.name; onClicked: root.Run(entry.index) }
                }
            }

            Heading { text: "Time" }

            Row {
                spacing: Theme.gap

                Label { anchors.verticalCenter: parent.verticalCenter; text: "TimeScale" }
                TextField { id: timeScale; objectName: "TimeScale"; width: 300; maximumLength: 6; inputMethodHints: Qt.ImhFormattedNumbersOnly }
            }
        }
    }
}
