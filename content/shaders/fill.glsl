// Shows the picture from its left edge across _Fill of its width: nothing at 0 or below, all of it at 1 or above.
uniform float _Fill;

vec4 Shade() {
    return Tinted(Picture(vUv)) * step(vLocal.x, _Fill);
}
