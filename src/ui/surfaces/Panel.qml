// The quiet slab behind rows and groups.
Slab {
    color: Theme.panel
    lip: 8
    gloss: 0.05
}
