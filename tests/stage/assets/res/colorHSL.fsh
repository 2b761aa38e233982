// The fixture's recolouring program: the software renderer reads only its uniforms.
