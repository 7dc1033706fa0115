import QtQuick
import Zinto.Ui

SlabButton {
    id: root

    property bool isSelected
    property bool hasBadge

    implicitWidth: 488
    implicitHeight: Theme.touch
    color: isSelected ? Theme.accent : Theme.panel
    textColor: isSelected ? "white" : Theme.quiet

    Badge { objectName: "Badge"; x: root.width - 44; y: -14; visible: root.hasBadge; text: "!" }
}
