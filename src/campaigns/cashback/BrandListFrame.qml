import QtQuick
import Zinto.Campaigns
import Zinto.Ui

SubPageFrame {
    id: root

    required property BrandListPage page
    readonly property alias shelf: grid

    headerTerm: page.headerTerm

    Panel {
        width: parent.width
        height: 270

        Picture { x: 30; y: 30; width: 200; height: 200; source: root.page.headerIcon }
        Label { x: 264; y: 36; width: 690; term: root.page.infoHeaderTerm; horizontalAlignment: Text.AlignLeft; color: Theme.token }
        BodyText { x: 264; y: 104; width: 690; height: 130; term: root.page.infoTerm; horizontalAlignment: Text.AlignLeft; size: 34; color: Theme.paper }
    }
    BrandGrid { id: grid }
}
