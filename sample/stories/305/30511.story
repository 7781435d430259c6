@format novel
@title The Pass
@cast Garrick

@music waltz.mp3
You only wanted one alpine seedling. The captain only came because regulations require an escort. The avalanche was nobody's idea.
The shepherd's hut has one room, one blanket and a door, which Garrick is guarding.
You: Against what?
Garrick: Wolves.
You: There are nine feet of snow on the other side of that door.
Garrick: Then they will be tired, and angry.
He has counted the biscuits, inspected the chimney and given the seedling a place by the fire.
You: You could sit down.
Garrick: I am saving that for an emergency.
