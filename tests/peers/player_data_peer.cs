// The stored-file peer: writes and reads player.prog with the .NET binary formatter, so the
// tests can hold Lumora's writer and reader against the real format.
//
// Built as "Assembly-CSharp" (Version 0.0.0.0), with PlayerData and MyFlashcards.Options
// declared member for member as the app's stored record. Options is a value type, whose
// records the formatter writes in place; built with -define:OPTIONS_CLASS it is a reference
// type, written as separate objects, which the app's reader also accepts.
//
//   mono Assembly-CSharp.exe write [--distinct] DESCRIPTION FILE   values -> stored file
//   mono Assembly-CSharp.exe read FILE                              stored file -> values
//
// A description has one line per member, in member order: the member's name, a space, and its
// value. Values: a bool is 0 or 1; an int is decimal; a string is "-" for null, else "x"
// followed by its UTF-8 bytes in lower-case hex; a list is "-" for null, else its count
// followed by its elements (ints, or three strings per flashcard), separated by spaces.
// Equal strings are one shared object unless --distinct is given.
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

public class MyFlashcards {
  [Serializable]
#if OPTIONS_CLASS
  public class Options {
#else
  public struct Options {
#endif
    public string name;
    public string picture;
    public string audio;
  }
}

[Serializable]
public class PlayerData {
  public bool isLoggedIn;
  public string email;
  public string password;
  public List<int> doneSetIds;
  public List<int> parentAssignedSetIds;
  public int assignedCategoryIndex;
  public List<int> assignedLevelsIndices;
  public int assignedTimeIndex;
  public string dailyActivitiesDoneDate;
  public int dailyActivitiesDoneIndex;
  public int assignedLessonsCategoryIndex;
  public int assignedLessonsLevelIndex;
  public string parentAssignedLessonLevel;
  public string dailyLessonsDoneDate;
  public List<MyFlashcards.Options> myFlashcardsSelected;
}

public static class PlayerDataPeer {
  static bool distinct;

  public static int Main(string[] args) {
    try {
      if (args.Length >= 3 && args[0] == "write") {
        distinct = args[1] == "--distinct";
        int at = distinct ? 2 : 1;
        PlayerData data = Parse(File.ReadAllLines(args[at]));
        using (FileStream f = File.Create(args[at + 1])) new BinaryFormatter().Serialize(f, data);
        return 0;
      }
      if (args.Length == 2 && args[0] == "read") {
        object root;
        using (FileStream f = File.OpenRead(args[1])) root = new BinaryFormatter().Deserialize(f);
        Console.Out.Write(Print((PlayerData)root));
        return 0;
      }
      Console.Error.WriteLine("usage: write [--distinct] DESCRIPTION FILE | read FILE");
      return 2;
    } catch (Exception e) {
      Console.Error.WriteLine(e.GetType().Name + ": " + e.Message);
      return 1;
    }
  }

  static PlayerData Parse(string[] lines) {
    var values = new Dictionary<string, string[]>();
    foreach (string line in lines) {
      if (line.Length == 0) continue;
      string[] parts = line.Split(' ');
      values[parts[0]] = parts;
    }
    var p = new PlayerData();
    p.isLoggedIn = values["isLoggedIn"][1] == "1";
    p.email = Str(values["email"][1]);
    p.password = Str(values["password"][1]);
    p.doneSetIds = Ints(values["doneSetIds"]);
    p.parentAssignedSetIds = Ints(values["parentAssignedSetIds"]);
    p.assignedCategoryIndex = int.Parse(values["assignedCategoryIndex"][1]);
    p.assignedLevelsIndices = Ints(values["assignedLevelsIndices"]);
    p.assignedTimeIndex = int.Parse(values["assignedTimeIndex"][1]);
    p.dailyActivitiesDoneDate = Str(values["dailyActivitiesDoneDate"][1]);
    p.dailyActivitiesDoneIndex = int.Parse(values["dailyActivitiesDoneIndex"][1]);
    p.assignedLessonsCategoryIndex = int.Parse(values["assignedLessonsCategoryIndex"][1]);
    p.assignedLessonsLevelIndex = int.Parse(values["assignedLessonsLevelIndex"][1]);
    p.parentAssignedLessonLevel = Str(values["parentAssignedLessonLevel"][1]);
    p.dailyLessonsDoneDate = Str(values["dailyLessonsDoneDate"][1]);
    string[] cards = values["myFlashcardsSelected"];
    if (cards[1] != "-") {
      // Built by Add, one by one, as the app builds its lists.
      p.myFlashcardsSelected = new List<MyFlashcards.Options>();
      int n = int.Parse(cards[1]);
      for (int i = 0; i < n; i++) {
        var o = new MyFlashcards.Options();
        o.name = Str(cards[2 + 3 * i]);
        o.picture = Str(cards[3 + 3 * i]);
        o.audio = Str(cards[4 + 3 * i]);
        p.myFlashcardsSelected.Add(o);
      }
    }
    return p;
  }

  static string Str(string token) {
    if (token == "-") return null;
    byte[] bytes = new byte[(token.Length - 1) / 2];
    for (int i = 0; i < bytes.Length; i++) bytes[i] = Convert.ToByte(token.Substring(1 + 2 * i, 2), 16);
    string s = Encoding.UTF8.GetString(bytes);
    return distinct ? new string(s.ToCharArray()) : string.Intern(s);
  }

  static List<int> Ints(string[] parts) {
    if (parts[1] == "-") return null;
    var list = new List<int>();
    int n = int.Parse(parts[1]);
    for (int i = 0; i < n; i++) list.Add(int.Parse(parts[2 + i]));
    return list;
  }

  static string Print(PlayerData p) {
    var o = new StringBuilder();
    o.Append("isLoggedIn ").Append(p.isLoggedIn ? "1" : "0").Append('\n');
    o.Append("email ").Append(Token(p.email)).Append('\n');
    o.Append("password ").Append(Token(p.password)).Append('\n');
    o.Append("doneSetIds").Append(Tokens(p.doneSetIds)).Append('\n');
    o.Append("parentAssignedSetIds").Append(Tokens(p.parentAssignedSetIds)).Append('\n');
    o.Append("assignedCategoryIndex ").Append(p.assignedCategoryIndex).Append('\n');
    o.Append("assignedLevelsIndices").Append(Tokens(p.assignedLevelsIndices)).Append('\n');
    o.Append("assignedTimeIndex ").Append(p.assignedTimeIndex).Append('\n');
    o.Append("dailyActivitiesDoneDate ").Append(Token(p.dailyActivitiesDoneDate)).Append('\n');
    o.Append("dailyActivitiesDoneIndex ").Append(p.dailyActivitiesDoneIndex).Append('\n');
    o.Append("assignedLessonsCategoryIndex ").Append(p.assignedLessonsCategoryIndex).Append('\n');
    o.Append("assignedLessonsLevelIndex ").Append(p.assignedLessonsLevelIndex).Append('\n');
    o.Append("parentAssignedLessonLevel ").Append(Token(p.parentAssignedLessonLevel)).Append('\n');
    o.Append("dailyLessonsDoneDate ").Append(Token(p.dailyLessonsDoneDate)).Append('\n');
    o.Append("myFlashcardsSelected");
    if (p.myFlashcardsSelected == null) {
      o.Append(" -");
    } else {
      o.Append(' ').Append(p.myFlashcardsSelected.Count);
      foreach (MyFlashcards.Options c in p.myFlashcardsSelected)
        o.Append(' ').Append(Token(c.name)).Append(' ').Append(Token(c.picture)).Append(' ').Append(Token(c.audio));
    }
    o.Append('\n');
    return o.ToString();
  }

  static string Token(string s) {
    if (s == null) return "-";
    var o = new StringBuilder("x");
    foreach (byte b in Encoding.UTF8.GetBytes(s)) o.Append(b.ToString("x2"));
    return o.ToString();
  }

  static string Tokens(List<int> list) {
    if (list == null) return " -";
    var o = new StringBuilder();
    o.Append(' ').Append(list.Count);
    foreach (int v in list) o.Append(' ').Append(v);
    return o.ToString();
  }
}
