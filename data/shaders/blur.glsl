// A bell-shaped blur along one direction; each side tap falls between two pixels and takes both.
uniform vec4 uStep; // One pixel along that direction.
varying vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = coverScreen();
}
#else
vec4 pairAt(float pixels) {
    return texture(uPicture, vUv + uStep.xy * pixels) + texture(uPicture, vUv - uStep.xy * pixels);
}

void main() {
    pixel = texture(uPicture, vUv) * 0.228 + pairAt(1.385) * 0.316 + pairAt(3.231) * 0.07;
}
#endif
