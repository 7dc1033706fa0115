import QtQuick
import QtQuick3D

// A plain box, measured in world units.
Model {
    id: root

    property vector3d size
    property color color
    property bool isLit: true

    source: "#Cube"
    scale: size.times(0.01)
    materials: DefaultMaterial {
        diffuseColor: root.color
        lighting: root.isLit ? DefaultMaterial.FragmentLighting : DefaultMaterial.NoLighting
    }
}
