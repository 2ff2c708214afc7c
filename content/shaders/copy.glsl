// The picture as it is: lays a frame drawn apart into the window.
uniform sampler2D _MainTex;

vec4 Shade() {
    return texture(_MainTex, vLocal);
}
