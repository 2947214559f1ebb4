<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AdOverlay</name>
    <message>
        <source>Advertisement</source>
        <translation>Publicidad</translation>
    </message>
    <message>
        <source>Local stand-in ad, no network
unit %1</source>
        <translation>Anuncio local de prueba, sin red
unidad %1</translation>
    </message>
    <message>
        <source>Close ad</source>
        <translation>Cerrar el anuncio</translation>
    </message>
</context>
<context>
    <name>BannerStrip</name>
    <message>
        <source>Ad · local stand-in · %1</source>
        <translation>Anuncio · prueba local · %1</translation>
    </message>
    <message>
        <source>Advertisement banner</source>
        <translation>Franja de publicidad</translation>
    </message>
    <message>
        <source>Ad · local stand-in</source>
        <translation>Anuncio · prueba local</translation>
    </message>
</context>
<context>
    <name>CalculadoraArea</name>
    <message>
        <source>%1 is too large to work with</source>
        <translation>%1 es demasiado grande para calcular con él</translation>
    </message>
    <message>
        <source>%1 is too small to work with</source>
        <translation>%1 es demasiado pequeño para calcular con él</translation>
    </message>
    <message>
        <source>A=</source>
        <translation>A=</translation>
    </message>
    <message>
        <source>A≈</source>
        <translation>A≈</translation>
    </message>
    <message>
        <source>P=</source>
        <translation>P=</translation>
    </message>
    <message>
        <source>P≈</source>
        <translation>P≈</translation>
    </message>
    <message>
        <source>%1 cannot be negative</source>
        <translation>%1 no puede ser menor que 0</translation>
    </message>
    <message>
        <source>%1 cannot be 0</source>
        <translation>%1 no puede ser 0</translation>
    </message>
    <message>
        <source>u²</source>
        <translation>u²</translation>
    </message>
    <message>
        <source>u</source>
        <translation>u</translation>
    </message>
</context>
<context>
    <name>CalculadoraFracciones</name>
    <message>
        <source>In lowest terms: %1</source>
        <translation>Fracción irreducible: %1</translation>
    </message>
    <message>
        <source>A fraction cannot have 0 as its denominator, so this result has no value.</source>
        <translation>Una fracción no puede tener 0 como denominador, así que este resultado no tiene valor.</translation>
    </message>
    <message>
        <source>Dividing by a fraction equal to 0 is not possible, so this result has no value.</source>
        <translation>No se puede dividir entre una fracción igual a 0, así que este resultado no tiene valor.</translation>
    </message>
    <message>
        <source>%1 is too large to work with</source>
        <translation>%1 es demasiado grande para calcular con él</translation>
    </message>
    <message>
        <source>%1 is too small to work with</source>
        <translation>%1 es demasiado pequeño para calcular con él</translation>
    </message>
</context>
<context>
    <name>CalculadoraRuffini</name>
    <message>
        <source>Divisors(x6)=</source>
        <translation>Divisores(x6)=</translation>
    </message>
    <message>
        <source>Divisors(x5)=</source>
        <translation>Divisores(x5)=</translation>
    </message>
    <message>
        <source>Divisors(x4)=</source>
        <translation>Divisores(x4)=</translation>
    </message>
    <message>
        <source>Divisors(x3)=</source>
        <translation>Divisores(x3)=</translation>
    </message>
    <message>
        <source>Quotient left: %1;  %2</source>
        <translation>Cociente que queda: %1;  %2</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Q%1</source>
        <translation>C%1</translation>
    </message>
    <message>
        <source>%1: %2 is a root</source>
        <translation>%1: el resto es 0, %2 es raíz</translation>
    </message>
    <message>
        <source>%1: %2 is not a root</source>
        <translation>%1: el resto no es 0, %2 no es raíz</translation>
    </message>
    <message>
        <source>Candidate roots %1: %2</source>
        <translation>Posibles raíces %1: %2</translation>
    </message>
    <message>
        <source>Candidate roots %1: %2, too many to list</source>
        <translation>Posibles raíces %1: %2, demasiadas para listarlas</translation>
    </message>
    <message>
        <source>The independent term is too large to work with</source>
        <translation>El término independiente es demasiado grande para calcular con él</translation>
    </message>
    <message>
        <source>The independent term is too small to work with</source>
        <translation>El término independiente es demasiado pequeño para calcular con él</translation>
    </message>
    <message>
        <source>The coefficient of %1 is too large to work with</source>
        <translation>El coeficiente de %1 es demasiado grande para calcular con él</translation>
    </message>
    <message>
        <source>The coefficient of %1 is too small to work with</source>
        <translation>El coeficiente de %1 es demasiado pequeño para calcular con él</translation>
    </message>
    <message>
        <source>The trial root is too large to work with</source>
        <translation>La raíz de prueba es demasiado grande para calcular con ella</translation>
    </message>
    <message>
        <source>The trial root is too small to work with</source>
        <translation>La raíz de prueba es demasiado pequeña para calcular con ella</translation>
    </message>
</context>
<context>
    <name>CalculadoraSarrus</name>
    <message>
        <source>%1 is too large to work with</source>
        <translation>%1 es demasiado grande para calcular con él</translation>
    </message>
    <message>
        <source>%1 is too small to work with</source>
        <translation>%1 es demasiado pequeño para calcular con él</translation>
    </message>
</context>
<context>
    <name>CalculadoraSegundoGrado</name>
    <message>
        <source>No real solution: no real number squared gives a negative number.</source>
        <translation>No hay solución real: ningún número real al cuadrado da un número negativo.</translation>
    </message>
    <message>
        <source>As a linear equation: %1</source>
        <translation>Como ecuación lineal: %1</translation>
    </message>
    <message>
        <source>no solution</source>
        <translation>no tiene solución</translation>
    </message>
    <message>
        <source>every x</source>
        <translation>cualquier x es solución</translation>
    </message>
    <message>
        <source>%1 is too large to work with</source>
        <translation>%1 es demasiado grande para calcular con él</translation>
    </message>
    <message>
        <source>%1 is too small to work with</source>
        <translation>%1 es demasiado pequeño para calcular con él</translation>
    </message>
    <message>
        <source>Check: %1</source>
        <translation>Comprobación: %1</translation>
    </message>
    <message>
        <source>×</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Factorised: %1</source>
        <translation>Factorización: %1</translation>
    </message>
    <message>
        <source>Real roots: %1</source>
        <translation>Raíces reales: %1</translation>
    </message>
</context>
<context>
    <name>ControladorArea</name>
    <message>
        <source>Triangle</source>
        <translation>Triángulo</translation>
    </message>
    <message>
        <source>Triangle Area</source>
        <translation>Área del triángulo</translation>
    </message>
    <message>
        <source>Triangle Perimeter</source>
        <translation>Perímetro del triángulo</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>Square Area</source>
        <translation>Área del cuadrado</translation>
    </message>
    <message>
        <source>Square Perimeter</source>
        <translation>Perímetro del cuadrado</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Rectangle Area</source>
        <translation>Área del rectángulo</translation>
    </message>
    <message>
        <source>Rectangle Perimeter</source>
        <translation>Perímetro del rectángulo</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Circle Area</source>
        <translation>Área del círculo</translation>
    </message>
    <message>
        <source>Circle Perimeter</source>
        <translation>Longitud de la circunferencia</translation>
    </message>
    <message>
        <source>Rhombus</source>
        <translation>Rombo</translation>
    </message>
    <message>
        <source>Rhombus Area</source>
        <translation>Área del rombo</translation>
    </message>
    <message>
        <source>Rhombus Perimeter</source>
        <translation>Perímetro del rombo</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>Pentágono</translation>
    </message>
    <message>
        <source>Pentagon Area</source>
        <translation>Área del pentágono</translation>
    </message>
    <message>
        <source>Pentagon Perimeter</source>
        <translation>Perímetro del pentágono</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Hexágono</translation>
    </message>
    <message>
        <source>Hexagon Area</source>
        <translation>Área del hexágono</translation>
    </message>
    <message>
        <source>Hexagon Perimeter</source>
        <translation>Perímetro del hexágono</translation>
    </message>
    <message>
        <source>Trapezoid</source>
        <translation>Trapecio</translation>
    </message>
    <message>
        <source>Trapezoid Area</source>
        <translation>Área del trapecio</translation>
    </message>
    <message>
        <source>Trapezoid Perimeter</source>
        <translation>Perímetro del trapecio</translation>
    </message>
    <message>
        <source>Paralleloid</source>
        <translation>Romboide</translation>
    </message>
    <message>
        <source>Paralleloid Area</source>
        <translation>Área del romboide</translation>
    </message>
    <message>
        <source>Paralleloid Perimeter</source>
        <translation>Perímetro del romboide</translation>
    </message>
    <message>
        <source> Area</source>
        <translation> (área)</translation>
    </message>
    <message>
        <source> Perimeter</source>
        <translation> (perímetro)</translation>
    </message>
    <message>
        <source>A=</source>
        <translation>A=</translation>
    </message>
    <message>
        <source>P=</source>
        <translation>P=</translation>
    </message>
</context>
<context>
    <name>EscenaArea</name>
    <message>
        <source>Area and perimeter</source>
        <translation>Área y perímetro</translation>
    </message>
    <message>
        <source>Triangle Area</source>
        <translation>Área del triángulo</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Figura</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Figuras</translation>
    </message>
    <message>
        <source>Choose a shape</source>
        <translation>Elige una figura</translation>
    </message>
    <message>
        <source>Shape picture</source>
        <translation>Dibujo de la figura</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Perímetro</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Base b</source>
        <translation>Base b</translation>
    </message>
    <message>
        <source>Height h</source>
        <translation>Altura h</translation>
    </message>
    <message>
        <source>b times h</source>
        <translation>b por h</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Lado</translation>
    </message>
    <message>
        <source>Radius r</source>
        <translation>Radio r</translation>
    </message>
    <message>
        <source>Long diagonal D</source>
        <translation>Diagonal mayor D</translation>
    </message>
    <message>
        <source>Short diagonal d</source>
        <translation>Diagonal menor d</translation>
    </message>
    <message>
        <source>D times d</source>
        <translation>D por d</translation>
    </message>
    <message>
        <source>Perimeter P</source>
        <translation>Perímetro P</translation>
    </message>
    <message>
        <source>Apothem a</source>
        <translation>Apotema a</translation>
    </message>
    <message>
        <source>P times a</source>
        <translation>P por a</translation>
    </message>
    <message>
        <source>Long base B</source>
        <translation>Base mayor B</translation>
    </message>
    <message>
        <source>Short base b</source>
        <translation>Base menor b</translation>
    </message>
    <message>
        <source>B plus b, times h</source>
        <translation>B más b, por h</translation>
    </message>
    <message>
        <source>Side L1</source>
        <translation>Lado L1</translation>
    </message>
    <message>
        <source>Side L2</source>
        <translation>Lado L2</translation>
    </message>
    <message>
        <source>Number of sides times</source>
        <translation>Número de lados por</translation>
    </message>
    <message>
        <source>Side w</source>
        <translation>Lado w</translation>
    </message>
    <message>
        <source>Diameter D</source>
        <translation>Diámetro D</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close the shape chooser</source>
        <translation>Cerrar la lista de figuras</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triángulo</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Rhombus</source>
        <translation>Rombo</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>Pentágono</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Hexágono</translation>
    </message>
    <message>
        <source>Trapezoid</source>
        <translation>Trapecio</translation>
    </message>
    <message>
        <source>Paralleloid</source>
        <translation>Romboide</translation>
    </message>
    <message>
        <source>A = b × h / 2</source>
        <translation>A = b · h / 2</translation>
    </message>
    <message>
        <source>b × h</source>
        <translation>b · h</translation>
    </message>
    <message>
        <source>A = ℓ × ℓ</source>
        <translation>A = ℓ · ℓ</translation>
    </message>
    <message>
        <source>A = b × h</source>
        <translation>A = b · h</translation>
    </message>
    <message>
        <source>A = π × r²</source>
        <translation>A = π · r²</translation>
    </message>
    <message>
        <source>A = D × d / 2</source>
        <translation>A = D · d / 2</translation>
    </message>
    <message>
        <source>D × d</source>
        <translation>D · d</translation>
    </message>
    <message>
        <source>A = P × a / 2</source>
        <translation>A = P · a / 2</translation>
    </message>
    <message>
        <source>P × a</source>
        <translation>P · a</translation>
    </message>
    <message>
        <source>A = (B + b) × h / 2</source>
        <translation>A = (B + b) · h / 2</translation>
    </message>
    <message>
        <source>(B + b) × h</source>
        <translation>(B + b) · h</translation>
    </message>
    <message>
        <source>×</source>
        <translation>·</translation>
    </message>
    <message>
        <source>P = π × D</source>
        <translation>P = π · D</translation>
    </message>
</context>
<context>
    <name>EscenaRufinni</name>
    <message>
        <source>term</source>
        <translation>término</translation>
    </message>
    <message>
        <source>coefficient %1</source>
        <translation>coeficiente %1</translation>
    </message>
    <message>
        <source>Ruffini&apos;s rule</source>
        <translation>Regla de Ruffini</translation>
    </message>
    <message>
        <source>Roots</source>
        <translation>Raíces</translation>
    </message>
    <message>
        <source>root %1</source>
        <translation>raíz %1</translation>
    </message>
    <message>
        <source>Divisors of a</source>
        <translation>Divisores de a</translation>
    </message>
    <message>
        <source>List the divisors of the leading coefficient</source>
        <translation>Escribir los divisores del coeficiente principal</translation>
    </message>
    <message>
        <source>Divisors of TI</source>
        <translation>Divisores del TI</translation>
    </message>
    <message>
        <source>List the divisors of the independent term</source>
        <translation>Escribir los divisores del término independiente</translation>
    </message>
    <message>
        <source>Divisors(x6)=</source>
        <translation>Divisores(x6)=</translation>
    </message>
    <message>
        <source>Divisors of the leading coefficient</source>
        <translation>Divisores del coeficiente principal</translation>
    </message>
    <message>
        <source>Divisors of the independent term</source>
        <translation>Divisores del término independiente</translation>
    </message>
    <message>
        <source>Divisors(TI)=</source>
        <translation>Divisores(TI)=</translation>
    </message>
    <message>
        <source>divisor</source>
        <translation>divisor</translation>
    </message>
    <message>
        <source>leading coefficient</source>
        <translation>coeficiente principal</translation>
    </message>
    <message>
        <source>second coefficient</source>
        <translation>segundo coeficiente</translation>
    </message>
    <message>
        <source>third coefficient</source>
        <translation>tercer coeficiente</translation>
    </message>
    <message>
        <source>fourth coefficient</source>
        <translation>cuarto coeficiente</translation>
    </message>
    <message>
        <source>fifth coefficient</source>
        <translation>quinto coeficiente</translation>
    </message>
    <message>
        <source>sixth coefficient</source>
        <translation>sexto coeficiente</translation>
    </message>
    <message>
        <source>seventh coefficient</source>
        <translation>séptimo coeficiente</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Grado</translation>
    </message>
    <message>
        <source>Degree of the polynomial</source>
        <translation>Grado del polinomio</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Divide by x minus the trial root</source>
        <translation>Dividir entre x menos la posible raíz</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Clear everything and start again</source>
        <translation>Borrar todo y empezar de nuevo</translation>
    </message>
    <message>
        <source>trial root</source>
        <translation>posible raíz</translation>
    </message>
    <message>
        <source>leading coefficient brought down</source>
        <translation>coeficiente principal que se baja</translation>
    </message>
    <message>
        <source>product</source>
        <translation>producto</translation>
    </message>
    <message>
        <source>remainder</source>
        <translation>resto</translation>
    </message>
    <message>
        <source>sum</source>
        <translation>suma</translation>
    </message>
    <message>
        <source>second trial root</source>
        <translation>segunda posible raíz</translation>
    </message>
    <message>
        <source>← next trial root, then Divide</source>
        <translation>← siguiente posible raíz, y Dividir</translation>
    </message>
    <message>
        <source>third trial root</source>
        <translation>tercera posible raíz</translation>
    </message>
    <message>
        <source>fourth trial root</source>
        <translation>cuarta posible raíz</translation>
    </message>
    <message>
        <source>More divisors below</source>
        <translation>Más divisores debajo</translation>
    </message>
    <message>
        <source>Type a number in the %1 field first (0 for a missing power).</source>
        <translation>Escribe primero un número en el campo %1 (0 si falta esa potencia).</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>respuesta</translation>
    </message>
    <message>
        <source>verdict</source>
        <translation>veredicto</translation>
    </message>
    <message>
        <source>Candidate rational roots</source>
        <translation>Posibles raíces racionales</translation>
    </message>
    <message>
        <source>candidates, the tried ones marked</source>
        <translation>candidatas, marcadas las probadas</translation>
    </message>
    <message>
        <source>Solve the quotient</source>
        <translation>Resolver el cociente</translation>
    </message>
    <message>
        <source>Solve the quotient of degree 2 on the quadratic screen</source>
        <translation>Resolver el cociente de grado 2 en la pantalla de la ecuación de segundo grado</translation>
    </message>
</context>
<context>
    <name>EscenaSarrus</name>
    <message>
        <source>Sarrus&apos; rule</source>
        <translation>Regla de Sarrus</translation>
    </message>
    <message>
        <source>Determinant 3 × 3</source>
        <translation>Determinante 3 × 3</translation>
    </message>
    <message>
        <source>×</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>Matriz</translation>
    </message>
    <message>
        <source>Back to the matrix</source>
        <translation>Volver a la matriz</translation>
    </message>
    <message>
        <source>Type the nine entries of A, line by line.</source>
        <translation>Escribe los nueve elementos de A, fila a fila.</translation>
    </message>
    <message>
        <source>Entry a, line 1, column 1</source>
        <translation>Elemento a, fila 1, columna 1</translation>
    </message>
    <message>
        <source>Entry b, line 1, column 2</source>
        <translation>Elemento b, fila 1, columna 2</translation>
    </message>
    <message>
        <source>Entry c, line 1, column 3</source>
        <translation>Elemento c, fila 1, columna 3</translation>
    </message>
    <message>
        <source>Entry d, line 2, column 1</source>
        <translation>Elemento d, fila 2, columna 1</translation>
    </message>
    <message>
        <source>Entry e, line 2, column 2</source>
        <translation>Elemento e, fila 2, columna 2</translation>
    </message>
    <message>
        <source>Entry f, line 2, column 3</source>
        <translation>Elemento f, fila 2, columna 3</translation>
    </message>
    <message>
        <source>Entry g, line 3, column 1</source>
        <translation>Elemento g, fila 3, columna 1</translation>
    </message>
    <message>
        <source>Entry h, line 3, column 2</source>
        <translation>Elemento h, fila 3, columna 2</translation>
    </message>
    <message>
        <source>Entry i, line 3, column 3</source>
        <translation>Elemento i, fila 3, columna 3</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Resolver</translation>
    </message>
    <message>
        <source>Solve by Sarrus&apos; rule</source>
        <translation>Resolver por la regla de Sarrus</translation>
    </message>
    <message>
        <source>Diagonal a, e, i (added)</source>
        <translation>Diagonal a, e, i (se suma)</translation>
    </message>
    <message>
        <source>Diagonal d, h, c (added)</source>
        <translation>Diagonal d, h, c (se suma)</translation>
    </message>
    <message>
        <source>Diagonal g, b, f (added)</source>
        <translation>Diagonal g, b, f (se suma)</translation>
    </message>
    <message>
        <source>Diagonal c, e, g (subtracted)</source>
        <translation>Diagonal c, e, g (se resta)</translation>
    </message>
    <message>
        <source>Diagonal f, h, a (subtracted)</source>
        <translation>Diagonal f, h, a (se resta)</translation>
    </message>
    <message>
        <source>Diagonal i, b, d (subtracted)</source>
        <translation>Diagonal i, b, d (se resta)</translation>
    </message>
    <message>
        <source>a again</source>
        <translation>a repetido</translation>
    </message>
    <message>
        <source>b again</source>
        <translation>b repetido</translation>
    </message>
    <message>
        <source>c again</source>
        <translation>c repetido</translation>
    </message>
    <message>
        <source>d again</source>
        <translation>d repetido</translation>
    </message>
    <message>
        <source>e again</source>
        <translation>e repetido</translation>
    </message>
    <message>
        <source>f again</source>
        <translation>f repetido</translation>
    </message>
    <message>
        <source>↘  Down the diagonals: added</source>
        <translation>↘  Diagonales descendentes: se suman</translation>
    </message>
    <message>
        <source>a times e times i</source>
        <translation>a por e por i</translation>
    </message>
    <message>
        <source>d times h times c</source>
        <translation>d por h por c</translation>
    </message>
    <message>
        <source>g times b times f</source>
        <translation>g por b por f</translation>
    </message>
    <message>
        <source>↗  Up the diagonals: subtracted</source>
        <translation>↗  Diagonales ascendentes: se restan</translation>
    </message>
    <message>
        <source>c times e times g</source>
        <translation>c por e por g</translation>
    </message>
    <message>
        <source>f times h times a</source>
        <translation>f por h por a</translation>
    </message>
    <message>
        <source>i times b times d</source>
        <translation>i por b por d</translation>
    </message>
    <message>
        <source>Sum added minus sum subtracted</source>
        <translation>Suma de las que se suman menos suma de las que se restan</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>Determinante</translation>
    </message>
    <message>
        <source>Sum of the products added</source>
        <translation>Suma de los productos que se suman</translation>
    </message>
    <message>
        <source>Sum of the products subtracted</source>
        <translation>Suma de los productos que se restan</translation>
    </message>
    <message>
        <source>Sum added</source>
        <translation>Suma de los que se suman</translation>
    </message>
    <message>
        <source>Sum subtracted</source>
        <translation>Suma de los que se restan</translation>
    </message>
</context>
<context>
    <name>EscenaSegundoGrado</name>
    <message>
        <source>answer</source>
        <translation>respuesta</translation>
    </message>
    <message>
        <source>root of</source>
        <translation>raíz de</translation>
    </message>
    <message>
        <source>first root</source>
        <translation>primera raíz</translation>
    </message>
    <message>
        <source>minus b</source>
        <translation>menos b</translation>
    </message>
    <message>
        <source>root of the discriminant</source>
        <translation>raíz del discriminante</translation>
    </message>
    <message>
        <source>%1 numerator</source>
        <translation>numerador de la %1</translation>
    </message>
    <message>
        <source>%1 denominator</source>
        <translation>denominador de la %1</translation>
    </message>
    <message>
        <source>%1 as a decimal</source>
        <translation>%1 en forma decimal</translation>
    </message>
    <message>
        <source>Quadratic equation</source>
        <translation>Ecuación de segundo grado</translation>
    </message>
    <message>
        <source>a, the coefficient of x squared</source>
        <translation>a, el coeficiente de x al cuadrado</translation>
    </message>
    <message>
        <source>b, the coefficient of x</source>
        <translation>b, el coeficiente de x</translation>
    </message>
    <message>
        <source>c, the constant term</source>
        <translation>c, el término independiente</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Resolver</translation>
    </message>
    <message>
        <source>Solve the equation</source>
        <translation>Resolver la ecuación</translation>
    </message>
    <message>
        <source>Exact form</source>
        <translation>Forma exacta</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Decimales</translation>
    </message>
    <message>
        <source>Show the roots in exact form</source>
        <translation>Mostrar las raíces en forma exacta</translation>
    </message>
    <message>
        <source>Show the roots as decimals</source>
        <translation>Mostrar las raíces en forma decimal</translation>
    </message>
    <message>
        <source>Type a, b and c, then press Solve to see the quadratic formula worked step by step.</source>
        <translation>Escribe a, b y c y pulsa Resolver para ver la fórmula de la ecuación de segundo grado paso a paso.</translation>
    </message>
    <message>
        <source>a cannot be 0: without the x² term the equation is not quadratic.</source>
        <translation>a no puede ser 0: sin el término en x² la ecuación no es de segundo grado.</translation>
    </message>
    <message>
        <source>b squared</source>
        <translation>b al cuadrado</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>más</translation>
    </message>
    <message>
        <source>minus 4 a c</source>
        <translation>menos 4 a c</translation>
    </message>
    <message>
        <source>discriminant</source>
        <translation>discriminante</translation>
    </message>
    <message>
        <source>negative discriminant</source>
        <translation>discriminante negativo</translation>
    </message>
    <message>
        <source>discriminant zero or more</source>
        <translation>discriminante mayor o igual que 0</translation>
    </message>
    <message>
        <source>The discriminant is negative: there is no real root.</source>
        <translation>El discriminante es negativo: no hay ninguna raíz real.</translation>
    </message>
    <message>
        <source>The discriminant is 0: one double root.</source>
        <translation>El discriminante es 0: hay una raíz doble.</translation>
    </message>
    <message>
        <source>second root</source>
        <translation>segunda raíz</translation>
    </message>
    <message>
        <source>×</source>
        <translation>·</translation>
    </message>
    <message>
        <source>factorisation</source>
        <translation>factorización</translation>
    </message>
    <message>
        <source>real roots</source>
        <translation>raíces reales</translation>
    </message>
    <message>
        <source>Back to the division</source>
        <translation>Volver a la división</translation>
    </message>
    <message>
        <source>Back to the Ruffini division, as it was</source>
        <translation>Volver a la división de Ruffini, tal como estaba</translation>
    </message>
</context>
<context>
    <name>FractionBar</name>
    <message>
        <source>fraction bar</source>
        <translation>raya de fracción</translation>
    </message>
</context>
<context>
    <name>HomeButton</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
</context>
<context>
    <name>Inicio</name>
    <message>
        <source>School mathematics, worked step by step</source>
        <translation>Matemáticas del instituto, paso a paso</translation>
    </message>
    <message>
        <source>Fractions</source>
        <translation>Fracciones</translation>
    </message>
    <message>
        <source>Multiply, add, subtract, divide</source>
        <translation>Multiplicar, sumar, restar, dividir</translation>
    </message>
    <message>
        <source>Ruffini&apos;s rule</source>
        <translation>Regla de Ruffini</translation>
    </message>
    <message>
        <source>Roots of polynomials, degree 3 to 6</source>
        <translation>Raíces de polinomios de grado 3 a 6</translation>
    </message>
    <message>
        <source>Quadratic equation</source>
        <translation>Ecuación de segundo grado</translation>
    </message>
    <message>
        <source>Determinant 3×3</source>
        <translation>Determinante 3×3</translation>
    </message>
    <message>
        <source>Sarrus&apos; rule</source>
        <translation>Regla de Sarrus</translation>
    </message>
    <message>
        <source>Area and perimeter</source>
        <translation>Área y perímetro</translation>
    </message>
    <message>
        <source>Nine plane shapes</source>
        <translation>Nueve figuras planas</translation>
    </message>
</context>
<context>
    <name>RadicalSign</name>
    <message>
        <source>square root</source>
        <translation>raíz cuadrada</translation>
    </message>
</context>
<context>
    <name>ResolverFracciones</name>
    <message>
        <source>answer</source>
        <translation>respuesta</translation>
    </message>
    <message>
        <source>×</source>
        <translation>·</translation>
    </message>
    <message>
        <source>approximately equals</source>
        <translation>aproximadamente igual a</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>igual a</translation>
    </message>
    <message>
        <source>Fractions</source>
        <translation>Fracciones</translation>
    </message>
    <message>
        <source>First numerator</source>
        <translation>Primer numerador</translation>
    </message>
    <message>
        <source>first fraction bar</source>
        <translation>primera raya de fracción</translation>
    </message>
    <message>
        <source>First denominator</source>
        <translation>Primer denominador</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Second numerator</source>
        <translation>Segundo numerador</translation>
    </message>
    <message>
        <source>second fraction bar</source>
        <translation>segunda raya de fracción</translation>
    </message>
    <message>
        <source>Second denominator</source>
        <translation>Segundo denominador</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Resolver</translation>
    </message>
    <message>
        <source>Type both fractions, choose the operation and press Solve.</source>
        <translation>Escribe las dos fracciones, elige la operación y pulsa Resolver.</translation>
    </message>
    <message>
        <source>fraction pieces</source>
        <translation>piezas de fracciones</translation>
    </message>
    <message>
        <source>First term</source>
        <translation>Primer término</translation>
    </message>
    <message>
        <source>Second term</source>
        <translation>Segundo término</translation>
    </message>
    <message>
        <source>First factor</source>
        <translation>Primer factor</translation>
    </message>
    <message>
        <source>Denominator</source>
        <translation>Denominador</translation>
    </message>
    <message>
        <source>Second factor</source>
        <translation>Segundo factor</translation>
    </message>
    <message>
        <source>Numerator</source>
        <translation>Numerador</translation>
    </message>
    <message>
        <source>Simplified numerator</source>
        <translation>Numerador simplificado</translation>
    </message>
    <message>
        <source>Simplified denominator</source>
        <translation>Denominador simplificado</translation>
    </message>
    <message>
        <source>Decimal value</source>
        <translation>Valor decimal</translation>
    </message>
</context>
<context>
    <name>ReviewSheet</name>
    <message>
        <source>Enjoying pasoapaso?</source>
        <translation>¿Te gusta pasoapaso?</translation>
    </message>
    <message>
        <source>Tap a star to rate it (local stand-in).</source>
        <translation>Toca una estrella para valorarla (prueba local).</translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation>%1 estrellas</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
</context>
<context>
    <name>SpokenMaths</name>
    <message>
        <source>correct</source>
        <translation>correcto</translation>
    </message>
    <message>
        <source>not correct</source>
        <translation>incorrecto</translation>
    </message>
    <message>
        <source>times</source>
        <translation>por</translation>
    </message>
    <message>
        <source>sub %1</source>
        <translation>sub %1</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>al cuadrado</translation>
    </message>
    <message>
        <source>cubed</source>
        <translation>al cubo</translation>
    </message>
    <message>
        <source>to the power %1</source>
        <translation>elevado a %1</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>más</translation>
    </message>
    <message>
        <source>plus or minus</source>
        <translation>más o menos</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>dividido entre</translation>
    </message>
    <message>
        <source>the square root of</source>
        <translation>la raíz cuadrada de</translation>
    </message>
    <message>
        <source>over</source>
        <translation>entre</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>igual a</translation>
    </message>
    <message>
        <source>approximately</source>
        <translation>aproximadamente</translation>
    </message>
    <message>
        <source>the determinant of A</source>
        <translation>el determinante de A</translation>
    </message>
    <message>
        <source>the set</source>
        <translation>el conjunto</translation>
    </message>
    <message>
        <source>infinity</source>
        <translation>infinito</translation>
    </message>
    <message>
        <source>pi</source>
        <translation>pi</translation>
    </message>
    <message>
        <source>and so on</source>
        <translation>etcétera</translation>
    </message>
    <message>
        <source>open bracket</source>
        <translation>abre paréntesis</translation>
    </message>
    <message>
        <source>close bracket</source>
        <translation>cierra paréntesis</translation>
    </message>
    <message>
        <source>%1.%2</source>
        <translation>%1 punto %2</translation>
    </message>
    <message>
        <source>%1,%2</source>
        <translation>%1 coma %2</translation>
    </message>
    <message>
        <source>%1</source>
        <extracomment>The one double root of a quadratic, %1 being &quot;x equals …&quot;</extracomment>
        <translation>Solución doble: %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The two roots of a quadratic, %1 being &quot;x sub 1 equals …&quot; and %2 &quot;x sub 2 equals …&quot;</extracomment>
        <translation>Las soluciones son %1 y %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>square units</source>
        <translation>unidades cuadradas</translation>
    </message>
    <message>
        <source>units</source>
        <translation>unidades</translation>
    </message>
    <message>
        <source>Roots: %1</source>
        <translation>Raíces: %1</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>The app has closed.</source>
        <translation>La aplicación se ha cerrado.</translation>
    </message>
    <message>
        <source>Open the app again</source>
        <translation>Abrir de nuevo la aplicación</translation>
    </message>
</context>
</TS>
