import QtQuick
import Zinto.Campaigns

GenericSingleTask {
    id: root
    width: card.width
    height: card.height
    goToButton: card.goToButton

    TaskCard { id: card; task: root }
}
