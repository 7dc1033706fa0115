import Zinto.Ui

// A ball in the colour of its number's column.
Ball {
    property int number: 1

    text: number
    color: [Theme.danger, Theme.orange, Theme.go, Theme.info, Theme.pink][Math.floor((number - 1) / 15)] ?? Theme.danger
}
