import QtQuick
import QtQuick.Layouts
import Zinto.Ui
import Zinto.Wallet

GoogleSignInCanvas {
    id: root
    objectName: "GoogleSignIn"
    anchors.fill: parent
    visible: false
    containerRect: frame.card
    signInButton: signIn
    closeButton: frame.closeButton

    PopupFrame {
        id: frame
        title: qsTrId("Wallet/SignInTitle")
        emoji: "🔐"
        accent: Theme.info
        closable: true
        popsIn: false
        closeButton.greysOut: false

        BodyText { Layout.fillWidth: true; term: "Wallet/SignInText"; size: 44; color: Theme.paper }
        BusyButton { id: signIn; objectName: "SignIn"; Layout.fillWidth: true; term: "Wallet/SignIn"; color: Theme.info; isBusy: root.signInLoading }
    }
}
