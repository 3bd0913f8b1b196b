// For a vertex stage that covers the target with one triangle: its corner, 0 to 1 being the target.
vec2 FullscreenCorner() {
    return vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
}
