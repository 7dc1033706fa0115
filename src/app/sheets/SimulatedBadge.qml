import Zinto.Ui

Badge {
    term: "Sheet/Simulated"
    color: Theme.token
    textColor: Theme.ink
    border.width: 0
}
