// The backdrop, drawn behind all that is solid: a gradient, the sun and one layer of cloud.
uniform vec4 uRight, uUp, uForward; // From the middle of the picture to its edges, one metre ahead.
uniform vec4 uZenith, uMiddle, uHorizon, uGlow, uCloudLight, uCloudShade;
uniform vec4 uClouds; // The offset of the texture, and the cover.
uniform vec4 uFloor; // x: the height on the picture, from -1 to 1, below which the ground hides the sky.
varying vec3 vRay;

#ifdef VERTEX
void main() {
    // One triangle over the part of the picture above the floor: what it leaves out costs nothing to shade.
    vec2 corner = screenCorner();
    corner.y = mix(uFloor.x, 1.0, corner.y * 0.5 + 0.5);
    gl_Position = vec4(corner, 1.0, 1.0);
    vRay = uForward.xyz + uRight.xyz * corner.x + uUp.xyz * corner.y;
}
#else

// 1 at the sun, and a half where one less the cosine has grown to `width`.
float halo(float offSun, float width) {
    return width / (width + offSun);
}

vec3 clouded(vec3 air, vec3 ray, float height, float nearSun) {
    // The layer curves down to the horizon, so that far clouds are small but not squashed flat.
    vec2 place = ray.xz / (height + 0.42);
    vec2 uv = place * 0.23 + uClouds.xy;
    vec3 coarse = textureLod(uPicture, uv, 0.0).rgb - 0.5;
    vec3 fine = textureLod(uPicture, uv * 5.0 + uClouds.yx * 2.0, 0.0).rgb - 0.5;

    float thickness = coarse.r + 0.15 * fine.r + (uClouds.z - 0.5) * 0.7;
    vec2 slope = coarse.gb + 0.3 * fine.gb;
    // The side toward the zenith is the cloud's top, and is bright; so is the side toward the sun.
    vec2 toLight = toSun.xz * 0.5 - ray.xz * 1.5;
    float light = saturate(0.86 - 1.6 * dot(slope, toLight) - 1.3 * thickness);
    vec3 cloud = mix(uCloudShade.rgb, uCloudLight.rgb, light) + uGlow.rgb * (0.16 * nearSun * light);
    float opacity = smoothstep(0.0, 0.075, thickness) * saturate(height * 6.0 - 0.1);
    return mix(air, cloud, opacity * 0.96);
}

void main() {
    vec3 ray = normalize(vRay);
    float height = max(ray.y, 0.0);
    float haze = 1.0 - saturate(height * 2.6);
    vec3 air = mix(uMiddle.rgb, uZenith.rgb, smoothstep(0.12, 0.95, height));
    air = mix(air, uHorizon.rgb, haze * haze);

    float offSun = max(1.0 - dot(ray, toSun), 0.0);
    float nearSun = halo(offSun, 0.045);
    air = mix(air, uGlow.rgb, uGlow.a * nearSun);
    air += (uGlow.rgb * halo(offSun, 0.0012) * 0.7 + saturate((0.00055 - offSun) * 9000.0)) *
           saturate(dot(sunlight, sunlight) * 100.0);
#ifdef TEXTURED
    air = clouded(min(air, 1.1), ray, height, nearSun);
#endif
    // A grain of half a step hides the bands of so slow a gradient.
    pixel = vec4(air + (fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) - 0.5) / 255.0, 1.0);
}
#endif
