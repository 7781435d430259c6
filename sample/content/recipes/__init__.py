"""Each module here has a function `outputs()` that yields `hosted(...)` and `built_in(...)` files."""
