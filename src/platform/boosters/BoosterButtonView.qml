import Zinto.Platform

BaseBoosterButton {
    id: root

    property alias iconGrowTime: face.iconGrowTime

    objectName: boosterData ? "Booster" + boosterData.tier : ""
    implicitWidth: 200
    implicitHeight: 176
    givesFeedback: isUsable

    BoosterFace { id: face; button: root }
}
