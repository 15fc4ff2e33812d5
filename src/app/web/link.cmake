# The page's program as emscripten links it: small (wasm-opt's size passes at -Oz), its memory
# growing as it needs, nothing of the file system or the console beyond what Qt uses.
target_link_options(kvadreli PRIVATE -Oz)
