// Brings the 3D view to the window. uSecond is its blurred copy, and uThird its ambient occlusion.
uniform vec4 uEffects; // Blur, vignette and bloom, each 0 or 1, and the share of the grading.
varying vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = coverScreen();
}
#else

// More contrast, with cool shadows and golden lights, like an old holiday print.
vec3 graded(vec3 color) {
    color = clamp(color, 0.0, 1.0);
    float light = dot(color, vec3(0.3, 0.59, 0.11));
    vec3 curved = color * color * (3.0 - 2.0 * color);
    return curved * mix(vec3(0.9, 1.0, 1.2), vec3(1.2, 1.02, 0.72), light) + vec3(0.03, 0.02, 0.04);
}

void main() {
    pixel = texture(uPicture, vUv);
#ifdef OCCLUDED
    pixel.rgb *= texture(uThird, vUv).r;
#endif
#ifdef GRADED
    vec2 fromMiddle = vUv * 2.0 - 1.0;
    float outward = dot(fromMiddle, fromMiddle);
#ifdef BLURRED
    vec3 blurred = texture(uSecond, vUv).rgb;
    pixel.rgb = mix(pixel.rgb, blurred, uEffects.x * smoothstep(0.2, 0.9, outward));
    pixel.rgb += (1.0 - pixel.rgb) * max(blurred - 0.5, 0.0) * (1.1 * uEffects.z);
#endif
    pixel.rgb = mix(pixel.rgb, graded(pixel.rgb), uEffects.w);
    pixel.rgb *= 1.0 - uEffects.y * 0.65 * smoothstep(0.3, 1.8, outward);
#endif
    pixel.a = 1.0;
}
#endif
