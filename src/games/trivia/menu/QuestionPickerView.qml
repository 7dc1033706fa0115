import QtQuick
import Zinto.Trivia
import Zinto.Ui

QuestionPicker {
    id: root

    // Places are measured from the parent's origin, with y up.
    required property point slot
    readonly property point stage: Qt.point(92, 440)
    readonly property real slotScale: 1.36
    readonly property real stageScale: 2.4
    property point place: slot

    x: place.x - width / 2
    y: -place.y - height / 2
    width: 322
    height: 310
    visible: false
    givesFeedback: false

    component Quick: NumberAnimation { easing.type: Easing.OutQuad }
    component Smooth: NumberAnimation { easing.type: Easing.OutCubic }
    component Glide: PropertyAnimation { property: "place"; duration: 1000; easing.type: Easing.OutCubic }
    component Grow: NumberAnimation { property: "scale"; duration: 1000; easing.type: Easing.OutSine }

    opening: ParallelAnimation {
        PropertyAction { target: root; property: "place"; value: root.slot }
        PropertyAction { target: root; property: "scale"; value: root.slotScale }
        PropertyAction { targets: [body, subject]; property: "opacity"; value: 1 }
        PropertyAction { target: wording; property: "opacity"; value: 0 }
        PropertyAction { target: difficulty; property: "scale"; value: 1 }
        PropertyAction { target: scoreBack; property: "scale"; value: 0 }
        SequentialAnimation {
            PauseAnimation { duration: root.isEndless ? 1000 : 400 }
            Quick { target: root; property: "opacity"; to: 1; duration: 800 }
        }
        SequentialAnimation {
            PauseAnimation { duration: 400 }
            NumberAnimation { target: scoreBack; property: "scale"; to: root.isEndless ? 0 : 1.05; duration: 400; easing.type: Easing.OutCirc }
        }
    }
    scoreSwell: Quick { target: points; property: "scale"; to: 1.6; duration: 200 }
    scoreSettle: NumberAnimation { target: points; property: "scale"; to: 1; duration: 200; easing.type: Easing.OutBounce }
    toStage: ParallelAnimation {
        Glide { target: root; to: root.stage }
        Grow { target: root; to: root.stageScale }
        Smooth { target: subject; property: "opacity"; to: 0; duration: 250 }
        Smooth { targets: [difficulty, scoreBack]; property: "scale"; to: 0; duration: 400 }
    }
    reveal: ParallelAnimation {
        Smooth { target: wording; property: "opacity"; from: 0; to: 1; duration: 450 }
        Quick { target: body; property: "opacity"; to: 0.35; duration: 450 }
    }
    swap: SequentialAnimation {
        ParallelAnimation {
            Glide { target: root; to: Qt.point(700, -400) }
            Grow { target: root; to: 0 }
            Quick { targets: [wording, body]; property: "opacity"; to: 0; duration: 500 }
        }
        ParallelAnimation {
            Glide { target: root; to: root.stage }
            Grow { target: root; to: root.stageScale }
            Smooth { target: wording; property: "opacity"; to: 1; duration: 1000 }
            Quick { target: body; property: "opacity"; to: 0.35; duration: 350 }
        }
    }
    leaving: NumberAnimation { target: root; property: "opacity"; to: 0; duration: 350; easing.type: Easing.OutCirc }

    // Drawn at the size that it has on the stage, where it must be sharp.
    Item {
        anchors.centerIn: parent
        scale: 1 / root.stageScale

        Item {
            id: body

            Hexagon {
                id: hexagon
                anchors.centerIn: parent
                size: 890
                color: root.tint

                component Verdict: Hexagon {
                    size: 890
                    Behavior on opacity { NumberAnimation { duration: 600; easing.type: Easing.OutCubic } }
                }
                Verdict { color: "#3dff8f"; visible: root.outcome !== QuestionPicker.Open; opacity: root.outcome === QuestionPicker.Right ? 1 : 0 }
                Verdict { color: "#ff1f3d"; visible: root.outcome !== QuestionPicker.Open; opacity: root.outcome === QuestionPicker.Wrong ? 1 : 0 }
                Picture { anchors.fill: parent; source: "art/hexagon-gloss.svg" }

                NumberAnimation on rotation {
                    from: 0; to: 360; duration: 30000; loops: Animation.Infinite
                    running: root.questionText !== ""
                    onStopped: hexagon.rotation = 0
                }
            }

            Rectangle { anchors.centerIn: parent; width: 690; height: 690; radius: 345; color: Qt.darker(root.tint, 2.6) }
        }

        BodyText {
            id: wording
            objectName: "Question"
            anchors.centerIn: parent
            width: 700
            height: 420
            text: root.questionText
            size: 62
            font.weight: Font.ExtraBold
            fontSizeMode: Text.Fit
        }

        CurrencyIcon {
            x: -width / 2
            y: 230
            currency: "money"
            size: 120
            opacity: root.showsPickedMoney ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 500 } }
        }
    }

    Column {
        id: subject
        anchors.centerIn: parent
        spacing: 2

        Emoji { anchors.horizontalCenter: parent.horizontalCenter; text: root.icon; size: 104 }
        Label { width: 240; term: root.categoryTerm; size: 30; font.capitalization: Font.AllUppercase }
    }

    Slab {
        id: difficulty
        anchors.horizontalCenter: parent.horizontalCenter
        y: -6
        width: 180
        height: 58
        radius: 26
        lip: 5
        color: root.tint

        Label { anchors.fill: parent; term: root.difficultyTerm; size: 34 }
    }

    Slab {
        id: scoreBack
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - 58
        width: 160
        height: 66
        radius: 30
        lip: 6
        color: Theme.token

        Label { id: points; objectName: "Points"; anchors.centerIn: parent; text: root.score; size: 44; color: Theme.ink }
        Shine { radius: 30; strength: 0.8; restTime: 500; playing: root.isGuided }
    }

    CurrencyIcon {
        id: moneyMark
        objectName: "MoneyMark"
        x: root.width - 92
        y: 30
        visible: root.showsMoney
        currency: "money"
        size: 96

        SequentialAnimation on scale {
            running: moneyMark.visible && root.isGuided
            loops: Animation.Infinite
            alwaysRunToEnd: true
            NumberAnimation { to: 1.25; duration: 250 }
            NumberAnimation { to: 1; duration: 250 }
        }
    }
}
