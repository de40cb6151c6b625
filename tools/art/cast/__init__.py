"""The living things of the castle, shared by their figures, their portraits and the cages.

`figure`, `faces`, `hair`, `person` and `gear` are what they are made of. Each other module holds one character, or one
family as a class that is given its level, 1 to 4. Everyone faces down-left.
"""
