vec4 Shade() {
    return Tinted(Picture(vUv));
}
