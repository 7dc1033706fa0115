import Zinto.Platform

BaseBoosterButton {
    id: root

    objectName: boosterData ? "Booster" + boosterData.tier : ""
    implicitWidth: 200
    implicitHeight: 176
    givesFeedback: isUsable

    BoosterFace { button: root }
}
