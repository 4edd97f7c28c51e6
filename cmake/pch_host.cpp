// The object the precompiled headers are built with (tvl_precompile_headers).
