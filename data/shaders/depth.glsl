// The depth of each pixel of a picture, as 24 bits in red, green and blue: a colour can be read back where
// the depth itself cannot.
#ifdef VERTEX
void main() {
    coverScreen();
}
#else
void main() {
    // Whole numbers are of medium precision by default, which may be as few as 16 bits.
    highp uint depth = uint(round(texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0).r * 16777215.0));
    pixel = vec4(uvec3(depth >> 16, (depth >> 8) & 255u, depth & 255u), 255.0) / 255.0;
}
#endif
