// The other side of the save-file conformance test: .NET's own BinaryFormatter (Mono's).
//   SaveConformance.exe read FILE...   deserializes each save into DataGame and prints it
//   SaveConformance.exe write DIR      serializes chosen records to DIR/NAME.dat, their text to DIR/NAME.txt
// The text form has one member per line: chars and ints as decimal numbers, floats by their bits,
// dates as ticks and kind, so that both sides can print it without rounding. Compiled with
// DataGame.cs, the record's class.
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

static class Program {
    static string Join<T>(IEnumerable<T> items, Func<T, string> text) {
        var parts = new List<string>();
        foreach (var item in items) parts.Add(text(item));
        return string.Join(",", parts.ToArray());
    }
    static string Lists<T>(List<List<T>> lists, Func<T, string> text) {
        var parts = new List<string>();
        foreach (var list in lists) parts.Add(Join(list, text));
        return lists.Count + ":" + string.Join("|", parts.ToArray());
    }
    static string Bool(bool value) { return value ? "1" : "0"; }

    static string Describe(LoadSav.DataGame d) {
        var grid = new List<int>();
        foreach (int id in d.LevelIds) grid.Add(id);
        var s = new StringBuilder();
        s.Append("GameVersion=" + d.GameVersion + "\n");
        s.Append("GlobalStars=" + d.GlobalStars + "\n");
        s.Append("TotalLevelDone=" + Join(d.TotalLevelDone, x => x.ToString()) + "\n");
        s.Append("RepTab=" + Lists(d.RepTab, c => ((int)c).ToString()) + "\n");
        s.Append("ClavTab=" + Lists(d.ClavTab, c => ((int)c).ToString()) + "\n");
        s.Append("PlaceRepTab=" + Lists(d.PlaceRepTab, x => x.ToString()) + "\n");
        s.Append("PlaceClavTab=" + Lists(d.PlaceClavTab, x => x.ToString()) + "\n");
        s.Append("LevelIds=" + d.LevelIds.GetLength(0) + "x" + d.LevelIds.GetLength(1) + ":" + Join(grid, x => x.ToString()) + "\n");
        s.Append("AdNumber=" + d.AdNumber + "\n");
        s.Append("Options=" + Bool(d.DisplayAds) + Bool(d.OptionMusic) + Bool(d.OptionSound) + Bool(d.OptionVibs) + Bool(d.OptionAnim) + "\n");
        s.Append("LastRateDate=" + d.LastRateDate.Ticks + " " + (int)d.LastRateDate.Kind + "\n");
        s.Append("Rating=" + Bool(d.FirstRate) + Bool(d.rated) + Bool(d.GPDRStatue) + "\n");
        s.Append("TutoStep=" + Join(d.TutoStep, Bool) + "\n");
        s.Append("ActualZoom=" + BitConverter.ToUInt32(BitConverter.GetBytes(d.ActualZoom), 0) + "\n");
        return s.ToString();
    }

    // A list with more room than it holds, as lists that shrank or were made with a capacity.
    static List<T> Roomy<T>(IEnumerable<T> items, int capacity) {
        var list = new List<T>(capacity);
        list.AddRange(items);
        return list;
    }

    static Dictionary<string, LoadSav.DataGame> Records() {
        var records = new Dictionary<string, LoadSav.DataGame>();
        records["fresh"] = new LoadSav.DataGame();

        var board = new LoadSav.DataGame();
        board.GameVersion = 1;
        board.GlobalStars = 0;
        board.TotalLevelDone = new int[] { 0, -1, int.MaxValue, int.MinValue };
        foreach (string row in new[] { "é*********", "cœur$_____", "ßã________", "**********" }) board.RepTab.Add(new List<char>(row));
        foreach (string keys in new[] { "éœßãabcdefgh", "____________", "************", "zyxwvutsrqpo" }) board.ClavTab.Add(Roomy(keys, 40));
        for (int m = 0; m < 4; m++) board.PlaceRepTab.Add(new List<int> { 0, 11, 99, 99, 99, 99, 99, 99, 99, m });
        board.PlaceClavTab.Add(new List<int>());
        board.PlaceClavTab.Add(Roomy(new[] { int.MinValue, -1, 0, int.MaxValue }, 300));
        board.LevelIds[0, 0] = int.MinValue;
        board.LevelIds[3, 449] = int.MaxValue;
        board.LevelIds[1, 7] = -7;
        board.AdNumber = int.MaxValue;
        board.DisplayAds = true;
        board.OptionSound = true;
        board.OptionAnim = true;
        board.LastRateDate = DateTime.MinValue;
        board.rated = true;
        board.TutoStep = new bool[] { true, false, true, false, true };
        board.ActualZoom = float.MaxValue;
        records["boards"] = board;

        var played = new LoadSav.DataGame();
        played.GameVersion = int.MinValue;
        played.GlobalStars = int.MaxValue;
        played.RepTab = Roomy(new[] { new List<char>("ãããããããããã") }, 300);
        played.AdNumber = -5;
        played.OptionMusic = true;
        played.OptionVibs = true;
        played.LastRateDate = DateTime.Now;
        played.FirstRate = true;
        played.GPDRStatue = true;
        played.TutoStep = new bool[] { true, true, true, true, true };
        played.ActualZoom = -0.5f;
        records["played"] = played;

        var utc = new LoadSav.DataGame();
        utc.LastRateDate = new DateTime(2026, 12, 23, 3, 45, 1, DateTimeKind.Utc);
        utc.ActualZoom = float.Epsilon;
        records["utc"] = utc;
        return records;
    }

    static int Main(string[] args) {
        var formatter = new BinaryFormatter();
        if (args.Length >= 2 && args[0] == "read") {
            formatter.Binder = new AnyDataGame();
            for (int i = 1; i < args.Length; i++) {
                using (var stream = File.OpenRead(args[i])) {
                    Console.Write("== " + Path.GetFileName(args[i]) + "\n" + Describe((LoadSav.DataGame)formatter.Deserialize(stream)));
                }
            }
            return 0;
        }
        if (args.Length == 2 && args[0] == "write") {
            foreach (var entry in Records()) {
                using (var stream = File.Create(Path.Combine(args[1], entry.Key + ".dat"))) formatter.Serialize(stream, entry.Value);
                File.WriteAllText(Path.Combine(args[1], entry.Key + ".txt"), Describe(entry.Value));
            }
            return 0;
        }
        Console.Error.WriteLine("usage: SaveConformance.exe read FILE... | write DIR");
        return 2;
    }
}
