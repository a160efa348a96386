#!/usr/bin/env python3
"""The shipped data files against their JSON Schemas, and planted faults the schemas must refuse
(so a schema that matches anything does not pass). Usage: check_schemas.py DATA_DIR"""
import copy
import json
import sys

import jsonschema

data = sys.argv[1]


def load(name):
    with open(f"{data}/{name}", encoding="utf-8") as f:
        return json.load(f)


def errors(schema, doc):
    return sorted(jsonschema.Draft202012Validator(schema).iter_errors(doc), key=lambda e: list(e.path))


failed = False
for schema_file, doc_file in [("levels.schema.json", "levels.json"), ("remote_config.schema.json", "remote_config.json")]:
    schema = load(schema_file)
    jsonschema.Draft202012Validator.check_schema(schema)
    for e in errors(schema, load(doc_file)):
        failed = True
        print(f"{data}/{doc_file}: {e.json_path}: {e.message}")

levels_schema, levels = load("levels.schema.json"), load("levels.json")
remote_schema, remote = load("remote_config.schema.json"), load("remote_config.json")
planted = [
    ("missing list", lambda l: l.pop("familyLevels")),
    ("unknown level type", lambda l: l["levels"][2].update(type="PaintingLevel")),
    ("missing columns", lambda l: l["levels"][0].pop("columns")),
    ("one column", lambda l: l["levels"][0].update(columns=l["levels"][0]["columns"][:1])),
    ("two emojis a column", lambda l: [c.pop() for c in l["levels"][0]["columns"]]),
    ("unknown field", lambda l: l["levels"][1].update(colour="red")),
    ("flag of the wrong kind", lambda l: l["levels"][0].update(needTutor="yes")),
    ("too few family levels", lambda l: l.update(familyLevels=l["familyLevels"][:2])),
]
for name, plant in planted:
    doc = copy.deepcopy(levels)
    plant(doc)
    if not errors(levels_schema, doc):
        failed = True
        print(f"levels.schema.json accepts a planted fault: {name}")
bad_remote = dict(remote, SkipRV="two")
if not errors(remote_schema, bad_remote):
    failed = True
    print("remote_config.schema.json accepts a string value")
sys.exit(1 if failed else 0)
