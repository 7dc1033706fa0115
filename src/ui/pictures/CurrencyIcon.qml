import QtQuick

Item {
    id: root

    // "token", "money", "skipads" or "ticket"
    property string currency: "token"
    property real size: 80

    implicitWidth: size
    implicitHeight: size

    Picture {
        anchors.fill: parent
        source: root.currency === "" ? "" : "qrc:/qt/qml/Zinto/Ui/art/" + root.currency + ".svg"
    }
}
