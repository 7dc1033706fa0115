import QtQuick
import QtQuick.Layouts
import Zinto.App
import Zinto.Ui

ReviewSheet {
    id: root
    objectName: "ReviewSheet"

    anchors.fill: parent
    submitButton: submit
    closeButton: frame.closeButton

    SheetFrame {
        id: frame
        titleTerm: "Sheet/Review/Title"
        noteTerm: "Sheet/Review/Note"

        SheetCard {
            Layout.fillWidth: true
            implicitHeight: 230

            Row {
                anchors.centerIn: parent
                spacing: 16

                Repeater {
                    model: 5

                    Button {
                        id: star

                        required property int index

                        objectName: "Star" + (index + 1)
                        width: 156
                        height: width
                        onClicked: root.rate(index + 1)

                        Icon { anchors.fill: parent; name: "star"; color: star.index < root.stars ? Theme.token : Theme.quiet }
                    }
                }
            }
        }

        SlabButton { id: submit; objectName: "Submit"; Layout.fillWidth: true; term: "Sheet/Review/Submit"; interactable: root.stars > 0 }
    }
}
