import QtQuick

// A piece that the probe game makes by name, as a real game makes its cells.
Item {}
