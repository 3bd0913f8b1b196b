// The vertex stage's inputs for every mesh.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aFinish;  // emission, gloss, ink, sway

uniform mat4 uModel;
uniform mat3 uNormalMatrix;

vec3 WorldPosition() {
    return (uModel * vec4(aPosition, 1.0)).xyz;
}

vec3 WorldNormal() {
    return normalize(uNormalMatrix * aNormal);
}
