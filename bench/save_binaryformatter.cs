// Mono's BinaryFormatter on the save record the game wrote: serialize and deserialize in memory,
// each timed over many rounds after a warm-up. Prints nanoseconds per operation. Compiled with
// tests/conformance/DataGame.cs, the record's class.
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;

static class Program {
    static double NanosecondsPer(int rounds, Action action) {
        for (int i = 0; i < rounds / 10 + 1; i++) action();
        var clock = Stopwatch.StartNew();
        for (int i = 0; i < rounds; i++) action();
        return clock.Elapsed.TotalMilliseconds * 1e6 / rounds;
    }

    static int Main(string[] args) {
        int rounds = args.Length > 1 ? int.Parse(args[1]) : 2000;
        var formatter = new BinaryFormatter { Binder = new AnyDataGame() };
        byte[] saved = File.ReadAllBytes(args[0]);
        var record = (LoadSav.DataGame)formatter.Deserialize(new MemoryStream(saved));
        var plain = new BinaryFormatter();
        byte[] own;
        using (var stream = new MemoryStream()) { plain.Serialize(stream, record); own = stream.ToArray(); }
        double serialize = NanosecondsPer(rounds, () => { using (var s = new MemoryStream()) plain.Serialize(s, record); });
        double deserialize = NanosecondsPer(rounds, () => plain.Deserialize(new MemoryStream(own)));
        Console.WriteLine("serialize_ns " + serialize.ToString("F0"));
        Console.WriteLine("deserialize_ns " + deserialize.ToString("F0"));
        return 0;
    }
}
