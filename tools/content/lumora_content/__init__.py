"""Generators of Lumora's scene data."""
