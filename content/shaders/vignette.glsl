// Lays its _Color over the edges of the screen, the more the greater _VignettePower is.
uniform float _VignettePower;

vec4 Shade() {
    return vTint * min(smoothstep(0.25, 0.75, distance(vLocal, vec2(0.5))) * _VignettePower, 1.0);
}
