Line one ends with a carriage return and a line feed.
So does line two.
And line three, the last.
