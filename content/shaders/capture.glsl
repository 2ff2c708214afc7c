// Shows what a camera has drawn into a texture.
uniform sampler2D _MainTex;

vec4 Shade() {
    return texture(_MainTex, vLocal) * vTint;
}
