// The flat layer over the 3D view.
uniform vec4 uScreen; // Its size in pixels.
varying vec2 vUv;
varying vec4 vColor;

#ifdef VERTEX
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;

void main() {
    gl_Position = vec4(aPosition / uScreen.xy * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
#else
void main() {
    pixel = texture(uPicture, vUv) * vColor;
}
#endif
