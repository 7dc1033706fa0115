import QtQuick
import Zinto.Ball
import Zinto.Ui

// The screens of the first round's lessons. It lays nothing over the pitch by itself: each screen brings its own.
TutorialManager {
    id: root

    // Where the pitch lies, for what must stand clear of its pieces.
    required property PitchScene scene

    objectName: "BallTutorial"
    anchors.fill: parent

    Column {
        objectName: "FlipperLesson"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 300
        spacing: 30
        visible: root.screen === 1

        Bubble { anchors.horizontalCenter: parent.horizontalCenter; term: "Ball/BVTutorialStep1Text" }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 420

            Repeater {
                model: [-1, 1]

                Picture {
                    required property int modelData
                    width: 150
                    height: 150
                    source: "art/pointer.svg"
                    mirror: modelData > 0

                    SequentialAnimation on y {
                        running: root.screen === 1
                        loops: Animation.Infinite
                        NumberAnimation { to: 24; duration: 420; easing.type: Easing.InOutQuad }
                        NumberAnimation { to: 0; duration: 420; easing.type: Easing.InOutQuad }
                    }
                }
            }
        }
    }

    Column {
        objectName: "TutorialScreen" + root.screen
        anchors.centerIn: parent
        spacing: 40
        visible: root.screen === 2 || root.screen === 3

        Bubble { anchors.horizontalCenter: parent.horizontalCenter; term: root.screen === 2 ? "Ball/BVTutorialStep2Text" : "Ball/BVTutorialStep3Text" }

        SlabButton {
            objectName: "TutorialNext"
            anchors.horizontalCenter: parent.horizontalCenter
            term: "Ball/BVTutorialContinueText"
            visible: root.showsTapToContinue
            onClicked: root.screen === 2 ? root.secondTutorialButton() : root.thirdTutorialButton()
        }
    }

    Item {
        objectName: "MoneyLesson"
        anchors.fill: parent
        visible: root.screen === 4

        Bubble { anchors.horizontalCenter: parent.horizontalCenter; y: 300; term: "Ball/BVConditionalRewardTutorialText"; tailEdge: Qt.BottomEdge }
        // The shot's aim line crosses this band. The pill keeps it behind the label, which alone fades in and out.
        Rectangle {
            objectName: "TapToContinueBacking"
            anchors.centerIn: tapToContinue
            width: tapToContinue.contentWidth + 2 * Theme.gap
            height: tapToContinue.height
            radius: height / 2
            color: Theme.well
            visible: tapToContinue.visible
        }
        // Every row of the pitch above holds bumpers, lamps or stars, so it stands in the clear band over the flippers.
        Label {
            id: tapToContinue

            readonly property point at: root.scene.unit > 0 ? root.scene.place(0, -1.39) : Qt.point(0, 0)
            anchors.horizontalCenter: parent.horizontalCenter
            y: at.y - height / 2
            width: 800
            term: "Ball/BVTutorialContinueText"
            visible: root.showsTapToContinue
            color: Theme.token

            SequentialAnimation on opacity {
                running: root.screen === 4 && root.showsTapToContinue
                loops: Animation.Infinite
                NumberAnimation { to: 0.4; duration: 500 }
                NumberAnimation { to: 1; duration: 500 }
            }
        }
    }

    // The booster lesson darkens all but the button that it teaches, and points at it.
    CutOut {
        objectName: "BoosterLesson"
        visible: root.showsHighlight
        target: root.highlightedButton
        showsHand: true

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 330
            spacing: 20

            Label { anchors.horizontalCenter: parent.horizontalCenter; width: 900; term: root.highlightTier > 0 ? "Ball/BVBoosterTutorialHeadline" + root.highlightTier : "" }
            Bubble { anchors.horizontalCenter: parent.horizontalCenter; text: root.boosterTutorialText; tailEdge: Qt.BottomEdge }
        }
    }

    Rectangle {
        objectName: "TutorialDelay"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 620
        width: 600
        height: 26
        radius: 13
        color: "#60150c3d"
        visible: root.showsDelay && root.screen > 0

        Rectangle { width: parent.width * root.delayFill; height: parent.height; radius: 13; color: Theme.token }
    }
}
