// The hero's colour skins: every pixel takes the hue u_dH (degrees), gains
// u_dS percent points of saturation and u_dL of lightness, and keeps its
// alpha. Black and white stay nearly black and white; everything else turns
// the skin's colour. The vertex stage is the standard sprite one (position,
// texture coordinates and colour, without model-view-projection).
#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

uniform sampler2D u_texture;
uniform float u_dH;
uniform float u_dS;
uniform float u_dL;

// Saturation and lightness of a colour; its hue is replaced anyway.
vec2 saturationAndLightness(vec3 c)
{
    float high = max(max(c.r, c.g), c.b);
    float low = min(min(c.r, c.g), c.b);
    float l = (high + low) * 0.5;
    float d = high - low;
    if (d <= 0.0)
        return vec2(0.0, l);
    return vec2(l > 0.5 ? d / (2.0 - high - low) : d / (high + low), l);
}

float hueToChannel(float p, float q, float t)
{
    if (t < 0.0)
        t += 1.0;
    if (t > 1.0)
        t -= 1.0;
    if (t < 1.0 / 6.0)
        return p + (q - p) * 6.0 * t;
    if (t < 0.5)
        return q;
    if (t < 2.0 / 3.0)
        return p + (q - p) * (2.0 / 3.0 - t) * 6.0;
    return p;
}

vec3 hslToRgb(vec3 hsl)
{
    if (hsl.y <= 0.0)
        return vec3(hsl.z);
    float q = hsl.z < 0.5 ? hsl.z * (1.0 + hsl.y) : hsl.z + hsl.y - hsl.z * hsl.y;
    float p = 2.0 * hsl.z - q;
    float h = hsl.x / 360.0;
    return vec3(hueToChannel(p, q, h + 1.0 / 3.0), hueToChannel(p, q, h), hueToChannel(p, q, h - 1.0 / 3.0));
}

void main()
{
    vec4 texel = texture2D(u_texture, v_texCoord) * v_fragmentColor;
    if (texel.a <= 0.0) {
        gl_FragColor = texel;
        return;
    }
    // Straight alpha for the colour arithmetic, premultiplied again after.
    vec2 sl = saturationAndLightness(texel.rgb / texel.a);
    vec3 hsl = vec3(mod(u_dH, 360.0), clamp(sl.x + u_dS / 100.0, 0.0, 1.0), clamp(sl.y + u_dL, 0.0, 1.0));
    gl_FragColor = vec4(hslToRgb(hsl) * texel.a, texel.a);
}
