// The way from the clear scene straight into another chapter.
#pragma once

void ReadOn(int gstoryId, int scenarioId, int chapterStoryType = 0);
