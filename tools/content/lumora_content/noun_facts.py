"""What the nouns of the pictures are and can do (content/noun_facts.json), and how to say
them: the facts behind the identify sets of levels 2 and 3 and the yes/no sets."""
from . import sources


class Fact:
    """One fact: the pictures it is true of and false of, and its texts."""

    def __init__(self, name, yes, no, texts):
        self.name = name
        self.yes = yes
        self.no = no
        self.texts = texts

    def text(self, kind, word=None):
        if kind not in self.texts:
            raise SystemExit(f"fact '{self.name}' has no '{kind}' text")
        t = self.texts[kind]
        return t.replace("{word}", word) if word is not None else t


class NounFacts:
    def __init__(self, content_dir, pictures):
        data = sources.load_json(content_dir, "noun_facts.json")
        self.pictures = pictures
        grammar = data["grammar"]
        self.plurals = grammar["plural"]
        self.mass = set(grammar["mass"])
        self.plural_only = set(grammar["pluralOnly"])
        self.a_before_vowel = set(grammar.get("aBeforeVowel", []))
        self.alike = {}
        for row in data.get("alike", []):
            for k in row:
                self.alike.setdefault(k, set()).update(x for x in row if x != k)
        raw = data["facts"]
        self.facts = {}
        for name, entry in raw.items():
            yes = self._expand(entry["yes"], raw, name)
            unsure = set(self._expand(entry.get("unsure", []), raw, name))
            yes = [k for k in yes if k not in unsure]
            no = [k for k in self._expand(entry["no"], raw, name)
                  if k not in unsure and k not in yes]
            texts = {k: entry[k] for k in ("tapAll", "ask", "example") if k in entry}
            self.facts[name] = Fact(name, yes, no, texts)

    def _expand(self, names, raw, where):
        """Keys, picture groups and "@fact" (that fact's yes list) as picture keys, in order,
        each once."""
        out = []
        for n in names:
            if n.startswith("@"):
                keys = raw[n[1:]]["yes"]
            elif self.pictures.group(n):
                keys = self.pictures.group(n)
            else:
                keys = [self.pictures.require(n, f"noun_facts.json fact '{where}'")]
            out.extend(k for k in keys if k not in out)
        return out

    def fact(self, name):
        if name not in self.facts:
            raise SystemExit(f"noun_facts.json has no fact '{name}'")
        return self.facts[name]

    def differ(self, a, b):
        """Whether two pictures can stand on one screen when one of them is named."""
        return a != b and b not in self.alike.get(a, set())

    def apart(self, key, others):
        """The keys of others that differ from key."""
        return [k for k in others if self.differ(key, k)]

    def word(self, key):
        return self.pictures.word(key)

    def plural(self, key):
        """"dogs", "mice", "fire trucks"."""
        if key in self.plurals:
            return self.plurals[key]
        w = self.word(key)
        if key in self.plural_only or key in self.mass:
            return w
        if w.endswith(("s", "x", "ch", "sh")) or w.endswith(("tomato", "potato", "mango")):
            return w + "es"
        if w.endswith("y") and w[-2] not in "aeiou":
            return w[:-1] + "ies"
        return w + "s"

    def countable(self, key):
        """Whether "Tap all the <plural>" says it well (not milk, not grapes)."""
        return key not in self.mass and key not in self.plural_only

    def is_this(self, key):
        """"Is this a cat?", "Is this an apple?", "Is this milk?", "Are these grapes?"."""
        w = self.word(key)
        if key in self.plural_only:
            return f"Are these {w}?"
        if key in self.mass:
            return f"Is this {w}?"
        article = "an" if w[0] in "aeiou" and key not in self.a_before_vowel else "a"
        return f"Is this {article} {w}?"
