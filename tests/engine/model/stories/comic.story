@format comic
@page 1 2
@page 3
