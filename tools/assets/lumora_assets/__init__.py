"""The asset bake: pictures, frame animations, sounds and the splash video."""
