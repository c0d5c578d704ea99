// The game's save record as .NET declares it, for Mono's BinaryFormatter: the conformance test and
// the save benchmark both compile it.
using System;
using System.Collections.Generic;
using System.Runtime.Serialization;

public class LoadSav {
    [Serializable]
    public class DataGame {
        public int GameVersion;
        public int GlobalStars;
        public int[] TotalLevelDone = new int[4];
        public List<List<char>> RepTab = new List<List<char>>();
        public List<List<char>> ClavTab = new List<List<char>>();
        public List<List<int>> PlaceRepTab = new List<List<int>>();
        public List<List<int>> PlaceClavTab = new List<List<int>>();
        public int[,] LevelIds = new int[4, 450];
        public int AdNumber;
        public bool DisplayAds;
        public bool OptionMusic;
        public bool OptionSound;
        public bool OptionVibs;
        public bool OptionAnim;
        public DateTime LastRateDate;
        public bool FirstRate;
        public bool rated;
        public bool GPDRStatue;
        public bool[] TutoStep = new bool[5];
        public float ActualZoom;
    }
}

// Whatever library the game names, its DataGame is ours.
class AnyDataGame : SerializationBinder {
    public override Type BindToType(string assemblyName, string typeName) {
        return typeName.EndsWith("DataGame") ? typeof(LoadSav.DataGame) : null;
    }
}

