"""What a recipe needs: where a file goes (`hosted`, `built_in`) and how it is made (a `Job`)."""

from .jobs import Data, Job, Movie, Picture
from .tree import built_in, hosted

__all__ = ["Data", "Job", "Movie", "Picture", "built_in", "hosted"]
